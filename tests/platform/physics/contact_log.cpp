/*
 * Registers the ContactLog component once, outside the header that tests include.
 */
#include "contact_log.hpp"
#include "platform/data/fields.hpp"

namespace zr::test {
ZR_REGISTER_CLASS(ContactLog);
}
