# Frame pacing: the engine's frame loop with a few hundred quads, a whole program run under
# Xvfb by frame-pacing.sh for its frame rate and CPU use.
add_executable(frame_loop_bench ${CMAKE_CURRENT_LIST_DIR}/FrameLoopBench.cpp)
target_link_libraries(frame_loop_bench PRIVATE resource)
frondel_target(frame_loop_bench)

# The same figures from the editor itself, which prints none: a library frame-pacing.sh
# loads into it (LD_PRELOAD) that counts its frames and swaps.
add_library(frame_pacing_probe SHARED ${CMAKE_CURRENT_LIST_DIR}/FramePacingProbe.cpp)
target_link_libraries(frame_pacing_probe PRIVATE ${CMAKE_DL_LIBS})
frondel_target(frame_pacing_probe)
