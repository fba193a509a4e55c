#include "contact_log.hpp"

namespace zr::test {
ZR_REGISTER_CLASS(ContactLog);
}
