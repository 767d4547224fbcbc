#pragma once
// vp::BusyCursor: the wait cursor over every window of the program while work that can
// take a while runs on the window thread (opening a large input file), set at once and
// put back when the object goes, an exception ending the work too. A message box asked
// through the dialog seam meanwhile shows the ordinary cursor: it waits for the user.
//
//     {
//       const vp::BusyCursor busy;
//       read(...);
//       vp::showChangesNow();  // the cursor goes once the windows show what was read
//     }
namespace vp {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// What the windows do after a change when the event loop next comes to them (fitting
// their frames and tables to new texts, laying out, repainting), done now: so that work
// under the wait cursor ends with its result on screen, and the cursor does not turn
// back into an arrow while the window cannot yet take a click.
void showChangesNow();

}  // namespace vp
