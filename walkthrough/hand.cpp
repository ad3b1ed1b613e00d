/*
 * Gestures are broken into small actions in one first-in, first-out queue, which HandStep works
 * through from the front. A gesture queued while another is under way therefore starts only after
 * it.
 */
#include "hand.h"

#include <deque>

namespace {
struct Action {
  enum Kind { Move, Press, Release, Wait, Type, KeyHit } kind = Wait;
  int x = 0, y = 0, button = mouseLeft, frames = 1;
  char character = 0;
  Key key = Key::Escape;
};
std::deque<Action> queue;
int clickGap = 0;
int frame = 0;
// Far enough back that the first press, on frame 1 or later, passes a gap of up to 1001.
int lastPress = -1000;
}  // namespace

void HandClick(int x, int y, int button) {
  queue.push_back({Action::Move, x, y});
  queue.push_back({Action::Press, 0, 0, button});
  queue.push_back({Action::Release, 0, 0, button});
}

void HandDrag(int fromX, int fromY, int toX, int toY) {
  queue.push_back({Action::Move, fromX, fromY});
  queue.push_back({Action::Press});
  HandWait(2);
  queue.push_back({Action::Move, toX, toY});
  HandWait(2);
  queue.push_back({Action::Release});
}

void HandWait(int frames) { queue.push_back({Action::Wait, 0, 0, mouseLeft, frames}); }

void HandType(char character) {
  Action a{Action::Type};
  a.character = character;
  queue.push_back(a);
}

void HandKey(Key key) {
  Action a{Action::KeyHit};
  a.key = key;
  queue.push_back(a);
}

bool HandBusy() { return !queue.empty(); }
void HandClear() { queue.clear(); }
void SetClickGap(int frames) { clickGap = frames; }

void HandStep() {
  frame++;
  if (queue.empty()) return;
  Action& a = queue.front();
  switch (a.kind) {
    case Action::Move: InjectMouseMove(a.x, a.y); break;
    case Action::Press:
      // Returning before the pop keeps this press in front: with a gap of 15 and a press on frame
      // 100, it goes out on 115, its release still behind it.
      if (frame - lastPress < clickGap) return;  // the finger is not that quick
      lastPress = frame;
      InjectMouseButton(a.button, true);
      break;
    case Action::Release: InjectMouseButton(a.button, false); break;
    case Action::Type: InjectChar(static_cast<uint32_t>(a.character)); break;
    case Action::KeyHit: InjectKeyHit(a.key); break;
    case Action::Wait:
      // Counts down in the queued action itself: 3 takes three calls, 0 still takes one.
      if (--a.frames > 0) return;
      break;
  }
  queue.pop_front();
}
