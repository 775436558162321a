/*
 * Keeps each device's builders by name and turns them into objects. Instantiate looks a builder up
 * and hands it to BuildObject, which adds an empty child and lets World::Build fill and wake it.
 * Defining a name again affects later objects only.
 */
#include "engine/core/template.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/per_device.h"
#include "engine/core/world.h"

namespace potluck {
namespace {

const PerDevice<std::map<std::string, Builder>> builders;

}  // namespace

Template DefineTemplate(std::string name, Builder builder) {
  (*builders)[name] = std::move(builder);
  return name;
}

bool IsDefined(const Template& which) { return builders->contains(which.name); }

Object* Instantiate(const Template& which, Object* parent, const Builder& prepare) {
  const auto found = builders->find(which.name);
  if (found == builders->end()) {
    Log::Error("There is no template named \"{}\"", which.name);
    return nullptr;
  }
  // A copy, since a builder may define templates, even its own.
  return &BuildObject(which.name, parent, [builder = found->second, &prepare](Object& root) {
    // Both run while the object is still dormant, so `prepare` can change what the builder made
    // before any Awake sees it.
    builder(root);
    if (prepare) prepare(root);
  });
}

Object& BuildObject(std::string name, Object* parent, const Builder& builder) {
  World& world = World::Current();
  Object& root = (parent ? *parent : world.activeRoot()).AddChild(std::move(name));
  world.Build(root, builder);
  return root;
}

}  // namespace potluck
