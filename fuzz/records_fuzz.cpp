// Any bytes as scores.ini, held in memory: loading, a game-over insertion
// with a few scores and a save back into the same text must neither crash
// nor lose the table: the saved table loads back row for row.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/counter_text.h"
#include "storage/profile_file.h"
#include "storage/records_table.h"

namespace {

void ExpectSameRows(const pelm::RecordsTable& a, const pelm::RecordsTable& b) {
    for (int k = 0; k < pelm::StoredRecordRows; ++k)
        if (a.Row(k).score != b.Row(k).score || a.Row(k).name != b.Row(k).name) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pelm::ProfileFile file = pelm::ProfileFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    pelm::RecordsTable table;
    table.LoadRecords(file);
    // The best score and row 0 come from the same key.
    if (pelm::ReadBestScore(file) != pelm::ParseCounter(table.Row(0).score).value_or(0)) std::abort();
    for (const char* score : {"0", "150", "-1", "99999999999", "abc"}) {
        const auto row = table.EnterScore(score, "Ёж");
        if (row && (*row < 0 || *row >= pelm::StoredRecordRows)) std::abort();
        if (table.RecordSlot() != row.value_or(pelm::NoRecordSlot)) std::abort();
    }
    table.SaveRecords(file);

    pelm::RecordsTable again;  // through the object that saved
    again.LoadRecords(file);
    ExpectSameRows(again, table);
    pelm::RecordsTable fresh;  // through the saved bytes alone
    fresh.LoadRecords(pelm::ProfileFile::FromBytes(file.Bytes()));
    ExpectSameRows(fresh, table);
    return 0;
}
