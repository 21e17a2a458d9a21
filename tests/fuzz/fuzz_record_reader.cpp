// Fuzzes the record file reader: any bytes are read without a crash, and what was read survives a round trip.
#include "records/RecordFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kazura;
    const ParsedRecords parsed =
        ParseRecordFile(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const ParsedRecords again = ParseRecordFile(FormatRecordFile(parsed.stats));
    if (again.damaged || !(again.stats == parsed.stats))
        std::abort();
    return 0;
}
