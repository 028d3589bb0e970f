// Writes one schedule's CSV file and its table as tab-separated text, for the
// test that opens the CSV in a spreadsheet: schedule_csv OUT.csv OUT.txt DEPOSIT
// RATE PERIOD COUNT, the inputs typed as in a window with a decimal comma.

#include <fstream>
#include <iostream>

#include "form/schedule_table.h"
#include "schedule_click.h"

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: schedule_csv OUT.csv OUT.txt DEPOSIT RATE PERIOD COUNT\n";
        return 2;
    }
    const form::ScheduleRows rows = testing_support::Rows({argv[3], argv[4], argv[5], argv[6]});
    if (rows.Empty()) {
        std::cerr << "no schedule for these inputs\n";
        return 1;
    }
    const form::ScheduleTable table = form::BuildTable(rows);
    std::ofstream(argv[1], std::ios::binary) << form::Csv(table, rows.settings);
    std::ofstream(argv[2], std::ios::binary) << form::TabSeparated(table);
    return 0;
}
