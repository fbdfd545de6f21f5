// Any bytes as scores.ini: loading, a game-over insertion with a few scores
// and a save back must neither crash nor lose the table's shape.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input_file.h"
#include "storage/records_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const pelm::fuzz::InputFile input(data, size);
    pelm::RecordsTable table;
    table.LoadRecords(input.Path());
    (void)pelm::ReadBestScore(input.Path());
    for (const char* score : {"0", "150", "-1", "99999999999", "abc"}) {
        const auto row = table.EnterScore(score, "Ёж");
        if (row && (*row < 0 || *row >= pelm::StoredRecordRows)) std::abort();
        if (table.RecordSlot() != row.value_or(pelm::NoRecordSlot)) std::abort();
    }
    table.SaveRecords(input.Path());
    pelm::RecordsTable again;
    again.LoadRecords(input.Path());
    for (int k = 0; k < pelm::StoredRecordRows; ++k)
        if (again.Row(k).score != table.Row(k).score) std::abort();
    return 0;
}
