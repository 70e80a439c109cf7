// Sanitizer settings of this test program. The modeller's STEP translator builds one-time tables when
// it is first used (its controller and default placement) and never frees them; those reports are
// suppressed by the functions that make them, which needs full allocation stacks.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:STEPControl_Controller\n"
         "leak:STEPConstruct_ContextTool::GetDefaultAxis\n";
}
