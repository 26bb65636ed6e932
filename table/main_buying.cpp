// Discard and buying: every hand is brought to six cards between the trump
// choice and the first trick.
//
// Not built yet: the discard round and the buying round land with the next
// piece of the deal's flow. Until then the hands keep their nine cards.
#include "table/main.h"

void Main::SlangRunda() {}

void Main::SlangEjFarg(std::int32_t& seat, std::int16_t& keep) {
    (void)seat;
    (void)keep;
}

void Main::KopRunda() {}

void Main::KopKort(std::int32_t& seat) { (void)seat; }
