// The page's side of the game (bundled into doubletake.js): lasting storage for the data
// folder, sound after the first touch, and the automation bridge as a function of the page.

// The data folder (SDL's preference path, under /libsdl) is a copy in memory of the page's
// IndexedDB storage: read back before main() runs, written out after every save.
Module.preRun = [].concat(Module.preRun || [], function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('saved-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('Double Take: the saved data cannot be read (' + error + ')');
    removeRunDependency('saved-data');
  });
});

if (typeof document !== 'undefined') (function () {
  var running = false;
  var again = false;
  function copyOut() {
    running = true;
    again = false;
    FS.syncfs(false, function (error) {
      if (error) console.error('Double Take: the data could not be saved (' + error + ')');
      running = false;
      if (again) copyOut();
    });
  }
  // Asked for by the game after each save; a request during a copy makes one more copy after it.
  Module.doubleTakeFlush = function () {
    if (running) again = true;
    else copyOut();
  };
  // True when every save asked for so far has reached lasting storage.
  Module.doubleTakeSaved = function () {
    return !running && !again;
  };
  // Logs and analytics lines are written often and copied out when the page is left.
  addEventListener('pagehide', Module.doubleTakeFlush);
  addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.doubleTakeFlush();
  });
})();

// Browsers start sound only from a player's gesture; SDL's own unlock misses the events some
// (touch) browsers count, so every such gesture tries again until the sound runs.
if (typeof document !== 'undefined') ['pointerup', 'touchend', 'mouseup', 'keydown'].forEach(function (type) {
  addEventListener(type, function () {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }, true);
});

// doubleTake.bridge('{"cmd":"state"}') returns the reply line, as the bridge does on the
// desktop; the page must be opened with ?automation for the bridge to be on.
Module.bridge = function (line) {
  return Module.ccall('DoubleTakeBridge', 'string', ['string'], [String(line)]);
};
