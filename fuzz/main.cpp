// The libFuzzer entry of one target, chosen when it is built
// (VELMORA_FUZZ_BODY names the body, fuzz/targets.h).
#include "fuzz/fuzzenv.h"
#include "fuzz/targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Env::get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Env::get().beginInput();
    VELMORA_FUZZ_BODY(fuzz::bytesOf(data, size));
    return 0;
}
