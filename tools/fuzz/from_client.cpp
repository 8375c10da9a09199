/*
 * Checks client messages: whatever decodes must survive encoding and decoding again.
 */
#include "stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz_stream(data, size, wire::decode_from_client, wire::encode_for_server);
}
