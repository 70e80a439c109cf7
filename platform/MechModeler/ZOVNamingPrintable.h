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

#include "ZOVILinkableObject.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

// A naming reference: a leaf (a head alone) or an etiquette (a head and its arguments, each a naming
// reference).
struct ZOV_EXPORT ZOVNamingEtiquette {
  std::string head;
  bool hasArgs = false;
  std::vector<ZOVNamingEtiquette> args;
  std::string Text() const;
  // The etiquette of a text; false (and o unchanged) when the text is not one.
  static bool Parse(const std::string& iText, ZOVNamingEtiquette& o);
  // Access as a naming reference: whether it is an etiquette, its head (a leaf), its arguments.
  bool IsEtiquette() const { return hasArgs; }
  ZOVNamingEtiquette GetHead() const;
  int GetNbArguments() const { return (int)args.size(); }
  // The k-th argument (from 1), or null.
  const ZOVNamingEtiquette* GetArgument(int k) const { return k >= 1 && k <= (int)args.size() ? &args[k - 1] : nullptr; }
  // The level, down the first arguments from this etiquette, whose first argument prints as iText;
  // null when the descent ends first. oAtLeaf, when given, tells that it ended at a first argument
  // whose text holds no ':'.
  const ZOVNamingEtiquette* FindLevelOf(const std::string& iText, bool* oAtLeaf = nullptr) const;
};

class ZOV_EXPORT ZOVNamingPrintable {
 public:
  // The printable text of a B-rep reference, access or axis (an axis prints "Axis:(" and its
  // support's text ")"); empty for any other object.
  static ZOVUnicodeString GetPrintable(ZOVBaseUnknown* iReference);
  // The printable text of a naming reference.
  static ZOVUnicodeString GetPrintable(const ZOVNamingEtiquette& iName);
  // The naming reference of a B-rep reference, access or axis (its printable text read); false for
  // any other object.
  static bool GetEtiquette(ZOVBaseUnknown* iReference, ZOVNamingEtiquette& o);
  // A reference selecting the cell a printable text names in the feature's result (an axis through
  // it for "Axis:(...)"); null when the text does not parse, has no cell kind or names a feature the
  // container does not hold. Not decoded.
  static ZOVILinkableObject_var BuildReference(const ZOVUnicodeString& iText, ZOVBaseUnknown* iFeature);
  // The text of a cell name of that dimension, features looked up in iContext's container.
  static std::string Print(const std::string& iName, int iDimension, ZOVBaseUnknown* iContext);
};

// The elements a naming reference names in a geometrical element (a feature, or its result): the
// reference built from its text (features looked up in the element's container) decoded as the
// element's current result holds it, one reference to each cell on the element (an axis through each,
// for an axis), appended. S_OK; E_FAIL when nothing is decoded. Never throws.
ZOV_EXPORT HRESULT ZOVBRepDecode(const ZOVNamingEtiquette& iName, ZOVBaseUnknown* iElement,
                                 ZOVListValZOVBaseUnknown_var& ioElements);

// The component accesses of a reference: an edge's faces (ZOVIREdge, side 1 then side 2), an axis's
// support, any other reference itself; appended.
ZOV_EXPORT void ZOVBRepComponentAccesses(ZOVBaseUnknown* iReference, ZOVListValZOVBaseUnknown_var& ioAccesses);

// The accesses of a reference seen on a feature: references to the cells of the feature's current
// result whose names hold the selected cell's name (the cell itself, or copies of it) or, for a
// selected copy of an instance, the name it copies, in the body's cell order, appended (those of an
// axis's support for an axis). E_FAIL when
// the feature holds no named result or the object is no B-rep.
ZOV_EXPORT HRESULT ZOVBRepAccessesSeenOn(ZOVBaseUnknown* iReference, ZOVBaseUnknown* iFeature,
                                         ZOVListValZOVBaseUnknown_var& ioAccesses);

#endif
