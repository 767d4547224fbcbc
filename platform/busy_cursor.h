#pragma once
// vp::BusyCursor: the wait cursor over every window of the program while work that can
// take a while runs on the window thread (opening a large input file), set at once and
// put back when the object goes, an exception ending the work too. A message box asked
// through the dialog seam meanwhile shows the ordinary cursor: it waits for the user.
//
//     {
//       const vp::BusyCursor busy;
//       read(...);
//     }
namespace vp {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace vp
