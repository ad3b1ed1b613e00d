// The ending, played once when the hero leaves Vashek's room victorious.
#pragma once

void Ending();
