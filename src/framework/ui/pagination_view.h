#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/scene/template.h"

namespace framework {

/// Shows one page of a set at a time. With no pages, paging does nothing.
class IPaginationView : public virtual Object {
 public:
  /// Takes the pages in, and shows the first.
  virtual void SetPages(std::vector<Handle<Node>> pages) = 0;
  /// The flag says whether to wrap around at the end.
  virtual void ShowNextPage(bool fromLastToFirst) = 0;
  virtual void ShowPrevPage(bool fromFirstToLast) = 0;
};

/// The point that stands for one page.
class PaginationPointView : public Component {
 public:
  void Fields(auto& field) {
    field("selectedState", selectedState);
    field("unSelectedState", unSelectedState);
  }

  void SetState(bool selected);

 private:
  Handle<Node> selectedState;
  Handle<Node> unSelectedState;
};

/// Pages with a row of points that marks the current one. The points of an earlier `SetPages` stay.
class PaginationView : public Component, public IPaginationView {
 public:
  void Fields(auto& field) {
    field("pagesContainer", pagesContainer);
    field("pointsContainer", pointsContainer);
    field("pointTemplate", pointTemplate);
  }

  void Operations(auto& operation) {
    operation("ShowNextPage", &PaginationView::ShowNextPage);
    operation("ShowPrevPage", &PaginationView::ShowPrevPage);
  }

  void SetPages(std::vector<Handle<Node>> pages) override;
  void ShowNextPage(bool fromLastToFirst) override;
  void ShowPrevPage(bool fromFirstToLast) override;

 private:
  void TurnTo(size_t page);
  void SetShown(size_t page, bool shown) const;

  Handle<Node> pagesContainer;
  Handle<Node> pointsContainer;
  Ref<Template> pointTemplate;
  std::vector<Handle<Node>> cachedPages;
  std::vector<Handle<PaginationPointView>> cachedPoints;
  size_t currentPage = 0;
};

}  // namespace framework
