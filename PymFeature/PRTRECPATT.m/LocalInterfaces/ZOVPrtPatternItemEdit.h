#ifndef ZOVPrtPatternItemEdit_h
#define ZOVPrtPatternItemEdit_h
// Editing of what a rectangular or circular pattern copies: its item, or the features of a pattern
// of a list (under the switch prt_pattern_1n a second item turns the pattern into one).
#include "ZOVSpecTypes.h"

class ZOVPrtPatternBase;

class ZOVPrtPatternItemEdit {
 public:
  enum Type { Rectangular, Circular, User };
  // The item of a rectangular or circular pattern changes: the context follows a volume or surface item; in a pattern of a list the
  // item joins or leaves the list; a single item is stored, and the design intent follows it.
  static HRESULT ModifyItem(ZOVPrtPatternBase& ioPattern, const ZOVISpecObject_var& iItem, Type iType);
  // Appends the features (sketches dropped) to the list attribute in tree order, each once, each
  // followed by its favourite sketches: those whose father it is for a rectangular pattern, those
  // of another father for a circular one; for a user pattern its sketches whose father it is.
  static void SetItemList(ZOVPrtPatternBase& ioPattern, const ZOVListValZOVISpecObject_var& iFeatures, Type iType);
};

#endif
