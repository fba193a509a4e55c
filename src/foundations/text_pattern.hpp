#pragma once

#include <string>
#include <string_view>

namespace zr {

// `pattern` with its "{0}" replaced by `value`: a sentence whose number stands where
// each language puts it ("Watch ads to get {0} gold.", "Reklam izle, {0} altın kazan.").
// A pattern without the slot stands as it is.
std::string FillPattern(std::string_view pattern, std::string_view value);

}  // namespace zr
