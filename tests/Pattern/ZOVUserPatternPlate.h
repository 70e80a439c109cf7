// A plate 100 x 60 x 10 with a round pocket of radius 3, 4 deep, at (10, 10), the item of user
// patterns on positioning elements:
//   struct Part : userfix::PocketPlate<padfix::PadPart> {};  part.Pattern({point}); userfix::Plate(3)
#ifndef ZOVUserPatternPlate_h
#define ZOVUserPatternPlate_h

#include <initializer_list>

#include "ZOVILudFactory.h"
#include "ZOVPadFixture.h"

namespace userfix {

// The plate's volume less n pockets (the item and its copies).
inline double Plate(int n) { return 60000 - n * 9 * 3.14159265358979323846 * 4; }

template <class Base>
struct PocketPlate : Base {
  ZOVISpecObject_var plate, pocket;
  PocketPlate() {
    plate = this->Pad(this->RectangleSketch(0, 0, 100, 60), 10);
    ZOVISketch_var s = this->Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(s, 10, 10, 3);
    pocket = this->Pocket(s, 4);
  }
  ZOVILudFactory_var Lud() { return ZOVILudFactory_var(static_cast<ZOVIContainer*>(this->Container())); }
  // The user pattern of the pocket on the elements, without anchor element.
  ZOVISpecObject_var Pattern(std::initializer_list<ZOVISpecObject_var> iElements) {
    ZOVListValZOVISpecObject_var elements;
    for (const ZOVISpecObject_var& e : iElements) elements.Append(e);
    return this->PartFactory()->CreateUserPatt(pocket, 1, elements, ZOVISpecObject_var());
  }
};

}  // namespace userfix

#endif
