/*
 * Prints, without asserting, whether an updated one-line sketch answers the contour interface and
 * how many contours it has, then looks up two classes by name; a failed lookup prints -1 or an
 * empty string.
 */
#include "ContoursFixture.h"
#include "ZOVIPrtSketch.h"
#include "ZOVDictionary.h"
namespace contours {
TEST_F(ContoursFixture, Debug) {
  ZOVISketch_var sketch = NewSketch();
  Line(sketch, 10, 0, 10, 20);
  ZOVISpecObject_var(sketch.get())->Update(NULL_var);
  ZOVIPrtSketch_var s(sketch.get());
  printf("prtsketch %d\n", (int)(s != NULL_var));
  if (s) printf("nb %d\n", s->GetNbContours());
  ZOVMetaClass* m = fct_LookupMetaObject("ZOVPrtContour");
  printf("meta %p kind %d\n", (void*)m, m ? m->GetTypeOfClass() : -1);
  ZOVMetaClass* e = fct_LookupMetaObject("ZOVPrtContourExt");
  printf("ext %p firsttype %s\n", (void*)e, e ? e->GetFirstLateType() : "");
}
}
