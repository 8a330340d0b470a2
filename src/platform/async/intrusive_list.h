#pragma once

#include <cstddef>

namespace platform::detail {

/// A place in an `IntrusiveList<T>`, for a T that derives from it. It leaves its list when it is destroyed.
template <class T>
class ListLink {
 public:
  ListLink() = default;
  ListLink(const ListLink&) {}
  ListLink& operator=(const ListLink&) { return *this; }
  ~ListLink() { Unlink(); }

  bool IsLinked() const { return next != this; }

  void Unlink() {
    previous->next = next;
    next->previous = previous;
    previous = next = this;
  }

 private:
  template <class>
  friend class IntrusiveList;

  ListLink* previous = this;
  ListLink* next = this;
};

/// A queue that owns nothing and allocates nothing. Items may vanish at any time, so it is drained, never iterated.
template <class T>
class IntrusiveList {
 public:
  IntrusiveList() = default;
  IntrusiveList(const IntrusiveList&) = delete;
  IntrusiveList& operator=(const IntrusiveList&) = delete;

  bool IsEmpty() const { return !head.IsLinked(); }

  size_t Count() const {
    size_t count = 0;
    for (const ListLink<T>* link = head.next; link != &head; link = link->next) ++count;
    return count;
  }

  void PushBack(ListLink<T>& link) {
    link.Unlink();
    link.previous = head.previous;
    link.next = &head;
    head.previous = head.previous->next = &link;
  }

  T* PopFront() {
    if (IsEmpty()) return nullptr;
    ListLink<T>* link = head.next;
    link->Unlink();
    return static_cast<T*>(link);
  }

  /// Moves every item to the end of `other`.
  void MoveTo(IntrusiveList& other) {
    while (!IsEmpty()) other.PushBack(*head.next);
  }

 private:
  ListLink<T> head;
};

}  // namespace platform::detail
