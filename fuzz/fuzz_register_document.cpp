#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return checkStableRoundTrip<aClass>(data, size, &RegisterDocument::read,
                                        &RegisterDocument::write);
}
