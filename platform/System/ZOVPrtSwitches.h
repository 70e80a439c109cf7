#ifndef ZOVPrtSwitches_h
#define ZOVPrtSwitches_h
// The part library's switches: global integers read by name that turn behaviour on or off.
//
// Every switch reads 0 until set (the newest behaviour); a name outside the table reads 0 as
// well. The library only reads them; tests and the host set them.
//
//   if (ZOVPrtSwitch("prt_no_both_mode_prism")) ...
//   if (ZOVPrtSwitch(ZOVSwitch_optim_update)) ...        // same switch, name checked at compile time
//   ZOVPrtSwitchOverride on("prt_newlit_hole", 1);       // set for a scope (tests)
#include <string>
#include <vector>
#include "ZOVTypes.h"

// The table of known switches, one entry each.
#define ZOV_PRT_SWITCHES(X)                                                                           \
  X(prt_Allowed_NoTrim_Volume) X(prt_Constant_By_Pieces) X(prt_ForceCreation) X(prt_Hul)             \
  X(prt_RelativeSetback_Variable) X(prt_blend_corner) X(prt_blend_corner_ui) X(prt_booleansimplif)   \
  X(prt_bpapwf_pattern) X(prt_chamfer_corner_cap) X(prt_color_feature)                               \
  X(prt_defeaturing_draft_angle_filter) X(prt_defeaturing_fillet_angleandlength)                     \
  X(prt_defeaturing_new_api) X(prt_electrical_sweep_twist) X(prt_face_fillet_near_point)             \
  X(prt_force_Sharp_removal) X(prt_localmodifier_color) X(prt_mirror_as_result) X(prt_newlit_hole)   \
  X(prt_no_both_mode_hole) X(prt_no_both_mode_prism) X(prt_no_both_mode_revol)                       \
  X(prt_no_both_mode_stiffener) X(prt_no_both_mode_sweep) X(prt_pattern_1n) X(prt_pattern_iden_inst) \
  X(prt_pattern_stagger) X(prt_pattern_stagger_half) X(prt_patternlist_asresult) X(prt_plane_fillet) \
  X(prt_plane_tritangent) X(prt_point_on_closed_loop) X(prt_removeedge) X(prt_removeedge_keepedges)  \
  X(prt_report_attribute_pattern) X(prt_revol_upto) X(prt_shell_limited_opening)                     \
  X(prt_test_plane_fillet) X(prt_thanalysis_new_ui) X(prt_thick_tangency_prop)                       \
  X(prt_thread_symbolic_view) X(prt_thread_warning) X(prt_trtp_algo_ass) X(prt_uniontrim)            \
  X(prt_userpatt_axisrepeat)                                                                          \
  X(optim_update) X(force_relim_1) X(force_relim_2) X(force_relim_3) X(force_relim_4)                \
  X(auto_agreg_onfly) X(draft_visu_error) X(mirror_no_inputvalidity_check) X(KipTracksForce)         \
  X(force_old_fillet_ribbon) X(hix_removeface_bestresult) X(analysis_mirror_as_spec)                 \
  X(colorize_transfo) X(federation) X(new_polarity_patt) X(patt_nodeletescope)                       \
  X(shapefillet_treevisu) X(sketch_agreg_sol3) X(f_border_edge) X(AgregPattern)

#define ZOV_PRT_SWITCH_ID(name) ZOVSwitch_##name,
enum ZOVPrtSwitchId { ZOV_PRT_SWITCHES(ZOV_PRT_SWITCH_ID) ZOVSwitch_Count };
#undef ZOV_PRT_SWITCH_ID

// Value of a switch; 0 for a switch never set and for a null or unknown name.
ZOV_EXPORT int ZOVPrtSwitch(const char* iName);
ZOV_EXPORT int ZOVPrtSwitch(ZOVPrtSwitchId iSwitch);
// Sets a switch (a name outside the table is accepted and then reads that value).
ZOV_EXPORT void ZOVSetPrtSwitch(const char* iName, int iValue);
ZOV_EXPORT void ZOVSetPrtSwitch(ZOVPrtSwitchId iSwitch, int iValue);
// Every switch back to 0.
ZOV_EXPORT void ZOVResetPrtSwitches();
// Name of a switch of the table ("" out of range), and whether a name is in the table.
ZOV_EXPORT const char* ZOVPrtSwitchName(ZOVPrtSwitchId iSwitch);
ZOV_EXPORT int ZOVIsKnownPrtSwitch(const char* iName);
// Names of the table, in table order.
ZOV_EXPORT std::vector<std::string> ZOVPrtSwitchNames();
// Names outside the table that were read since the last reset (typing errors show up here).
ZOV_EXPORT std::vector<std::string> ZOVUnknownPrtSwitchReads();

// Sets a switch for the life of the object and puts the previous value back afterwards.
class ZOV_EXPORT ZOVPrtSwitchOverride {
 public:
  ZOVPrtSwitchOverride(const char* iName, int iValue);
  ~ZOVPrtSwitchOverride();
  ZOVPrtSwitchOverride(const ZOVPrtSwitchOverride&) = delete;
  ZOVPrtSwitchOverride& operator=(const ZOVPrtSwitchOverride&) = delete;

 private:
  std::string _name;
  int _previous;
};

#endif
