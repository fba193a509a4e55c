/*
 * Registers the mask as a component class; it describes no fields.
 */
#include "platform/ui/rect_mask.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(RectMask);

}  // namespace zr
