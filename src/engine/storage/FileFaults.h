#pragma once
// What went wrong in the file layer, and a way to make it go wrong on purpose. The file layer
// notes the system's error of every failure it reports, so a caller can tell the player why a
// save did not reach the disk. Tests and development builds can make every write fail with a
// chosen error (ENOSPC: a full disk), which no real disk lets a test do on demand.
namespace Engine {

class FileFaults {
 public:
  // From now on every write of a file's bytes fails with `error`; 0 writes again.
  static void FailWrites(int error);
  static int WriteFault();

  // The error of this thread's latest failure in the file layer, 0 when none since Clear.
  static void Note(int error);
  static int LastError();
  static void ClearLastError();
};

}  // namespace Engine
