// The walkthrough's report: a table of the rooms entered with the hero's
// state on arrival, and a picture of each room as he found it.
#pragma once

#include <string>

void OpenReport(const std::string& dir);
// One line and one picture for the room just entered.
void ReportRoom(int frame, int kills);
// chart.png: level, energy and gold along the rooms entered.
void ReportChart(const std::string& title);
// The last picture and the reason, when the run fails.
void ReportFailure(const std::string& reason);
