// The screens a frame asked for (see state/screen_requests.h), run by the
// loop that owns the frame once the frame is done.
#pragma once

// The fade of a room change first, then the screen asked for; again until
// nothing is asked for (a game loaded on another floor asks for its fade).
void RunAskedScreens();
