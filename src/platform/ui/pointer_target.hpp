#pragma once

namespace zr {

// A widget component that hears the pointer: pressed on it, released, and clicked
// (pressed and released over the same widget). The widgets' module calls these
// during the input phase, before any update.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
};

}  // namespace zr
