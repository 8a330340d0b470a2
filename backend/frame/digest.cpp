/*
 * Hashes bytes with OpenSSL and writes each byte as two digits, high half first, so the result has
 * 64 characters.
 */
#include "backend/frame/digest.h"

#include <openssl/sha.h>

namespace backend {

std::string Sha256(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : digest) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

}  // namespace backend
