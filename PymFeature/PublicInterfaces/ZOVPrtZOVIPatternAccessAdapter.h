#ifndef ZOVPrtZOVIPatternAccessAdapter_h
#define ZOVPrtZOVIPatternAccessAdapter_h
// What libraries that decorate a pattern's instances ask it (ZOVIPatternAccess), answered for the
// patterns and the mirror through the interfaces of the feature it is attached to.
//
// Etiquettes: one per instance of every element, found through the pattern and the features it
// copies, that answers the asked interface; segments are written from the adapted pattern inwards (a
// segment of another pattern is written only after one of the adapted pattern).
//
// References on instances are read and written as printable texts (ZOVNamingPrintable.h): a copy's
// cell prints as "Brp:(<pattern>;i-j:(<the item's name of the cell>))"; the reference on instance n
// is the one of the same cell with n's label, kept when it decodes in the pattern's current result.
#include "ZOVBaseUnknown.h"
#include "ZOVIPatternAccess.h"

class ZOV_EXPORT ZOVPrtZOVIPatternAccessAdapter : public ZOVBaseUnknown {
 public:
  ZOVPrtZOVIPatternAccessAdapter() = default;
  ~ZOVPrtZOVIPatternAccessAdapter() override = default;

  virtual ZOVBaseUnknown_var GetReferenceOnPattern(ZOVBaseUnknown_var iReference, int iNumber);
  virtual void GetAllReferencesOnPattern(ZOVBaseUnknown_var iReference, ZOVListValZOVBaseUnknown_var& ioReferences);
  virtual HRESULT GetListOfEtiquet(ZOVListValZOVString& ioEtiquettes);
  virtual HRESULT GetNodesFromListEtq(ZOVListValZOVString&, ZOVISpecObject_var&, ZOVListPtrZOVIBRepAccess&, int) {
    return E_FAIL;
  }
  virtual HRESULT GetListOfEtiquetByName(const char* iInterface, ZOVListValZOVString& ioEtiquettes);

 protected:
  // Adds to the etiquettes those of the element under the prefixes; the prefixes are not changed.
  virtual HRESULT GetListOfEtiquet_IN(const char* iInterface, unsigned char iFlag, const ZOVISpecObject_var& iElement,
                                      ZOVListValZOVString& ioEtiquettes, const ZOVListValZOVString& iPrefixes);
  // Closes the etiquette with the item's tag; E_FAIL for a closed one.
  virtual HRESULT _AddItemForEtiquette(ZOVString* ioEtiquette, const ZOVISpecObject_var& iItem);
  // Appends the segment of the feature's instance (i, j); an empty etiquette takes a first segment only
  // from the adapted feature. E_FAIL for a closed one.
  virtual HRESULT _MakeEtiquette(ZOVString* ioEtiquette, const ZOVISpecObject_var& iFeature, int i, int j);

 private:
  // The text of the argument following the one whose text is iName, at the first level down the
  // first arguments where it stands, and that argument's head: "DONOTEXIST" when the reference does not
  // hold the name (argument) or the descent ends first (both).
  void _GetSecondArgAssociated(const ZOVBaseUnknown_var& iReference, const ZOVUnicodeString& iName,
                               ZOVUnicodeString& oArgument, ZOVUnicodeString& oHead);
  // The accesses of the list replaced by theirs on the feature's output (from the last to the first).
  HRESULT _GetUnGroup(ZOVListValZOVBaseUnknown_var* ioAccesses, const ZOVISpecObject_var& iFeature);
  // GetReferenceOnPattern, outside the error scope.
  ZOVBaseUnknown_var ReferenceOnPattern(const ZOVBaseUnknown_var& iReference, int iNumber);
  // Walks each child of a list from the last to the first, those from iLimit on (0: none) left out.
  HRESULT WalkChildren(const char* iInterface, const ZOVListValZOVISpecObject_var& iChildren, int iLimit,
                       const ZOVISpecObject_var& iSkip, ZOVListValZOVString& ioEtiquettes,
                       const ZOVListValZOVString& iPrefixes);
};

#endif
