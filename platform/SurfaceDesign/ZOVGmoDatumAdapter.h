#ifndef ZOVGmoDatumAdapter_h
#define ZOVGmoDatumAdapter_h
// Base of a feature type's datum conversion (ZOVILudDatum): one datum, a geometrical element of
// the feature's container holding a copy of the feature's result body, without history. E_FAIL,
// and no list, when the feature has no result body or its container makes no datum.
#include "ZOVClassMacros.h"
#include "ZOVILudDatum.h"

class ZOVMathTransformation;
class ZOVRoxJournalList;

class ZOV_EXPORT ZOVGmoDatumAdapter : public virtual ZOVILudDatum {
  ZOVDeclareClass;

 public:
  ZOVGmoDatumAdapter();
  ~ZOVGmoDatumAdapter() override;
  HRESULT ConvertToDatums(ZOVListValZOVISpecObject_var*& oDatums, int iIsolate) override;
  // Whether the feature is a datum already: its 3D behaviour's answer (E_FAIL without one).
  virtual HRESULT IsADatum();
  // The one datum of ConvertToDatums.
  virtual HRESULT ConvertToDatum(ZOVISpecObject_var& oDatum, int iIsolate = 0);
  // One datum holding a copy of the feature's result moved by iTransformation (E_FAIL as
  // ConvertToDatums, and for a transformation that is not a similarity).
  virtual HRESULT ConvertTransfoToDatum(const ZOVMathTransformation& iTransformation, ZOVISpecObject_var& oDatum,
                                        int iIsolate = 0);
  // Relates in the journal each cell of the datum's body to the feature's result cell it copies (a
  // modification; the copy keeps the order of the cells). E_FAIL for a null journal or datum, a
  // feature without result, or bodies whose cells do not correspond.
  virtual HRESULT InsertInJournal(ZOVRoxJournalList* ioJournal, const ZOVISpecObject_var& iDatum);
};

#endif
