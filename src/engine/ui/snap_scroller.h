#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace potluck {

class Button;

// Shows the active children of `content` side by side, as pages, and always comes to rest with one in the middle.
class SnapScroller : public Component, public DragHandler {
 public:
  Ref<Object> content;  // its own object when not set
  float pageWidth = 0;  // 0 for the content's own; a smaller one lets the neighbours peep in
  int startingPage = 0;
  HookOf<int> onPageChanged;  // also for the first page, when it starts

  // They are interactable while there is a page that way. Call MapButtons after adding some later on.
  std::vector<Ref<Button>> nextButtons, previousButtons;
  void MapButtons();

  int currentPage() const { return page_; }
  int pageCount() const { return static_cast<int>(Pages().size()); }

  // All raise `onPageChanged`, and ignore a page that is not there.
  void ChangePage(int page);  // glides
  void JumpToPage(int page);
  void NextPage() { ChangePage(page_ + 1); }
  void PreviousPage() { ChangePage(page_ - 1); }

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
  bool AcceptsDrag(Vec2 direction) const override { return std::abs(direction.x) >= std::abs(direction.y); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Object& holder() const { return content ? *content : object(); }
  std::vector<Object*> Pages() const;
  float Stride() const;
  void PlacePages();

  int page_ = 0;
  float scroll_ = 0;  // in pages
  bool dragging_ = false;
  bool pageChosen_ = false;
  int announcing_ = -1;
};

}  // namespace potluck
