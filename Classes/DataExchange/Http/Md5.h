#pragma once

#include <string>
#include <string_view>

namespace tumbix {

/// The MD5 digest (RFC 1321) of the bytes, as 32 lower-case hexadecimal digits.
std::string lutil_md5_data(std::string_view data);

} // namespace tumbix
