#pragma once

#include <stdexcept>
#include <string>

namespace zr::synth {

// A recipe that cannot be rendered; the message names the JSON path of the fault
// ("/layers/2/wave: ..."), and the caller adds the file name.
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zr::synth
