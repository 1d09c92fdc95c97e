#pragma once
// Whether a drive holds a readable medium, asked without the system's "insert a disk" dialog.

namespace vandrel {

class Drives {
 public:
  virtual ~Drives() = default;
  // `letter` is 'A' to 'Z'.
  virtual bool hasMedium(char letter) = 0;
};

}  // namespace vandrel
