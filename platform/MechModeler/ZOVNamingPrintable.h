#ifndef ZOVNamingPrintable_h
#define ZOVNamingPrintable_h
// Printable texts of B-rep references: the name of the selected cell (ZOVMfProcReport.h) written as
// nested etiquettes, with features by their names, so that other libraries can read and rewrite them;
// and the reference a rewritten text names.
//
// An etiquette is a head, or a head and its arguments: head ":(" arg ";" arg ... ")". A reference
// prints as its cell kind ("Face", "Edge", "Vertex") with the name as its one argument:
//   #F:Role(a,b)          Brp:(F;Role:(a;b))        (Role:() without arguments)
//   #F:text               Brp:(F;text)              (a cell a build named itself)
//   #F:Inst(i,j)(a)       Brp:(F;i-j:(a))           (a copy of a pattern instance; nested "/" kept)
//   #F/E3                 Brp:(F;Pos:(E3))
//   key:a                 key:(a)
//   a~m#F                 Mod:(a;F)
//   a&[n1,n2]             Nbr:(a;n1;n2)
//   E[a,b] V[a,b] F{a,b}  Edge:(a;b) Vertex:(a;b) FaceOf:(a;b)
// where F is the feature's name (its "#N" when no feature of the container has that tag); any other
// text is a leaf. In leaves and feature names ':', '(', ')', ';' and '%' are written %XX.
#include <string>
#include <vector>

#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

struct ZOV_EXPORT ZOVNamingEtiquette {
  std::string head;
  bool hasArgs = false;
  std::vector<ZOVNamingEtiquette> args;
  std::string Text() const;
  // The etiquette of a text; false (and o unchanged) when the text is not one.
  static bool Parse(const std::string& iText, ZOVNamingEtiquette& o);
};

class ZOV_EXPORT ZOVNamingPrintable {
 public:
  // The printable text of a B-rep reference or access; empty for any other object.
  static ZOVUnicodeString GetPrintable(ZOVBaseUnknown* iReference);
  // The etiquette of a reference's printable text; false for an object that is no B-rep.
  static bool GetEtiquette(ZOVBaseUnknown* iReference, ZOVNamingEtiquette& o);
  // A reference selecting the cell a printable text names in the feature's result; null when the text
  // does not parse, has no cell kind or names a feature the container does not hold. Not decoded.
  static ZOVISpecObject_var BuildReference(const ZOVUnicodeString& iText, ZOVBaseUnknown* iFeature);
  // The text of a cell name of that dimension, features looked up in iContext's container.
  static std::string Print(const std::string& iName, int iDimension, ZOVBaseUnknown* iContext);
};

// The accesses of a reference seen on a feature: references to the cells of the feature's current
// result whose names hold the selected cell's name (the cell itself, or copies of it), in the body's
// cell order, appended. E_FAIL when the feature holds no named result or the object is no B-rep.
ZOV_EXPORT HRESULT ZOVBRepAccessesSeenOn(ZOVBaseUnknown* iReference, ZOVBaseUnknown* iFeature,
                                         ZOVListValZOVBaseUnknown_var& ioAccesses);

// The cells of the body bounding every one of the given cells (the edges common to faces), appended
// in the body's order (one reference each).
ZOV_EXPORT void ZOVMfGetCommonNeighbors(const ZOVListPtrZOVCell& iCells, ZOVListPtrZOVCell& ioNeighbors);

#endif
