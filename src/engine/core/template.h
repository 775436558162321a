#pragma once

#include <functional>
#include <string>
#include <utility>

namespace potluck {

class Object;

// Fills an empty object with children and components. None of them wakes before the builder has returned.
using Builder = std::function<void(Object& root)>;

// A recipe for an object, known by name so that data assets and peers can ask for it. An empty one is no template.
struct Template {
  Template() = default;
  Template(std::string name) : name(std::move(name)) {}
  Template(const char* name) : name(name ? name : "") {}

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Template&) const = default;

  std::string name;
};

// Gives a builder its name on the current device, in place of any earlier one.
//   tasksPage.rowTemplate = DefineTemplate("TaskRow", BuildTaskRow);
Template DefineTemplate(std::string name, Builder builder);
bool IsDefined(const Template& which);

// Builds an object as the last child of `parent` (by default, in the active scene) and wakes it. `prepare` runs between
// the two. An unknown template logs an error and gives null.
Object* Instantiate(const Template& which, Object* parent = nullptr, const Builder& prepare = nullptr);

// The same for a builder without a name.
Object& BuildObject(std::string name, Object* parent, const Builder& builder);

}  // namespace potluck
