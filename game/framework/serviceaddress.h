#pragma once
#include <string>

// Where a request to one of the maker's services goes: base (scheme and host, from the
// configuration file) with path appended. Only HTTPS leaves this machine; plain HTTP is
// accepted to this machine alone, for a local service under test. Empty when base is empty,
// or when it is refused (logged under the name of the client, `what`).
std::string serviceEndpoint(const std::string& base, const std::string& path,
                            const std::string& what);
