#include "core/documents/prefsfile.h"
#include "core/model/prefs.h"
#include "roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return checkStableRoundTrip<prefs>(data, size, &PrefsFile::read, &PrefsFile::write);
}
