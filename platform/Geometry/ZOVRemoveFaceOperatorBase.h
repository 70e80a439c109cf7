#ifndef ZOVRemoveFaceOperatorBase_h
#define ZOVRemoveFaceOperatorBase_h
// Base of the face-removal operators: faces taken out of a solid in one modeller run, the shape
// closed around them by extending their neighbours. The faces the modeller could not remove are
// listed after the run (it then returns the shape with them, unchanged when it removed none).
// Not honoured, recorded in GetUnhonouredOptions: limited faces (a face to limit with its limiting
// support and orientation); the neighbours are extended up to their own intersections.
// Run throws ZOVTopOpInError NullInput for a body without solid, ZOVTopOpIntError InvalidResult for a
// result that is no valid solid.
#include "ZOVTopOperator.h"

#include <functional>
#include <string>
#include <vector>

class ZOV_EXPORT ZOVRemoveFaceOperatorBase : public ZOVTopOperator {
 public:
  ~ZOVRemoveFaceOperatorBase() override;

  void SetFacesToRemove(const ZOVListPtrZOVFace& iFaces);
  // A face of the body to limit by the support (a body) on the orientation's side.
  void AddLimitedFace(ZOVFace* iFace, ZOVBody* iSupport, short iOrientation);
  // The faces given that the last run did not remove, in the order given, with (when asked) the
  // position of each among the faces given, from 0.
  void GetFacesNotRemoved(ZOVListPtrZOVFace& oFaces, ZOVListVal<int>* oPositions = nullptr) const;
  int GetNbFacesNotRemoved() const { return static_cast<int>(_left.size()); }
  // Tests: the next runs throw a ZOVTopOpInError of that message key with one diagnosis of each
  // name given (none: the runs compute).
  static void SetRunFailureForTests(const char* iMsgKey, const std::vector<std::string>& iDiagnoses);
  // Tests: called at the start of every run (empty: none).
  static void SetRunObserverForTests(std::function<void()> iObserver);

 protected:
  ZOVRemoveFaceOperatorBase(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  std::vector<ZOVCell_var> _faces, _left;
};

#endif
