#pragma once
// Tells the shell that something it caches has changed.

namespace vandrel {

class ShellNotifications {
 public:
  virtual ~ShellNotifications() = default;
  // File-type associations changed; the result is not examined.
  virtual void associationsChanged() = 0;
};

}  // namespace vandrel
