// The maps the loader treats specially, one list per rule.
#pragma once

// Rooms whose dark areas fall dark again on every visit, not only while
// no door of theirs has been opened.
bool DarkensOnEveryLoad(int map);
// Rooms whose doors standing in a dark spot stay dark until opened.
bool DoorStaysDarkUntilOpened(int map);
