# Frame pacing: the engine's frame loop with a few hundred quads, a whole program run under
# Xvfb by frame-pacing.sh for its frame rate and CPU use.
add_executable(frame_loop_bench ${CMAKE_CURRENT_LIST_DIR}/FrameLoopBench.cpp)
target_link_libraries(frame_loop_bench PRIVATE engine)
frondel_target(frame_loop_bench)
