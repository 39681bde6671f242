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

// Parts of the package fetched after the start (src/engine/storage/PackageParts.h). A part is
// fetched whole; each file is checked against its size and SHA-256, kept in the Cache Storage
// for later visits (and offline starts), and only then written into the game's file system, so
// the game never reads a half-fetched or damaged file. Parts the game wants now start at once;
// parts asked for ahead wait for a free slot.
if (typeof document !== 'undefined') (function () {
  var CACHE = 'doubletake-files';
  var AHEAD_AT_ONCE = 2;
  var index = null;
  var state = {};
  var queue = [];
  var ahead = 0;
  var stats = { bytesFetched: 0, filesFetched: 0, filesFromCache: 0, parts: {} };

  var indexLoading = null;

  // parts.json lists every part's files; it comes with the page (and from the service worker's
  // copy offline). Read again when a first read failed.
  function loadIndex() {
    if (!indexLoading) indexLoading = fetch('parts.json', { cache: 'no-cache' }).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.json();
    }).then(function (read) {
      if (!read || typeof read.parts !== 'object' || read.parts === null) throw new Error('not a parts index');
      index = read;
    }).catch(function (error) {
      console.error('Double Take: the list of the game\'s files cannot be read (' + error + ')');
      indexLoading = null;
    });
    return indexLoading;
  }

  Module.preRun = [].concat(Module.preRun || [], function () {
    addRunDependency('parts-index');
    loadIndex().then(function () { removeRunDependency('parts-index'); });
  });

  function openCache() {
    return self.caches ? caches.open(CACHE).catch(function () { return null; })
                       : Promise.resolve(null);
  }

  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (b) {
      return ('0' + b.toString(16)).slice(-2);
    }).join('');
  }

  function intact(buffer, file) {
    if (buffer.byteLength !== file.size) return Promise.resolve(false);
    return crypto.subtle.digest('SHA-256', buffer).then(function (digest) {
      return hex(digest) === file.sha256;
    });
  }

  // The file's bytes from the cache when they are intact there, else from the network.
  function getFile(cache, file) {
    var cached = cache ? cache.match(file.url).then(function (hit) {
      return hit ? hit.arrayBuffer() : null;
    }).catch(function () { return null; }) : Promise.resolve(null);
    return cached.then(function (buffer) {
      if (!buffer) return null;
      return intact(buffer, file).then(function (ok) {
        if (ok) { stats.filesFromCache++; return buffer; }
        console.warn('Double Take: a kept file was damaged and is fetched again: ' + file.path);
        return cache.delete(file.url).then(function () { return null; });
      });
    }).then(function (buffer) {
      if (buffer) return buffer;
      return fetch(file.url).then(function (response) {
        if (!response.ok) throw new Error(file.path + ': HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function (fetched) {
        return intact(fetched, file).then(function (ok) {
          if (!ok) throw new Error(file.path + ' arrived damaged');
          stats.bytesFetched += fetched.byteLength;
          stats.filesFetched++;
          var kept = cache ? cache.put(file.url, new Response(fetched.slice(0)))
                                  .catch(function () {}) : null;
          return Promise.resolve(kept).then(function () { return fetched; });
        });
      });
    });
  }

  function fetchPart(name, isAhead) {
    state[name] = 'fetching';
    if (isAhead) ahead++;
    var started = performance.now();
    var files = index.parts[name];
    openCache().then(function (cache) {
      return Promise.all(files.map(function (file) { return getFile(cache, file); }));
    }).then(function (buffers) {
      buffers.forEach(function (buffer, i) {
        var path = '/' + files[i].path;
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, new Uint8Array(buffer));
      });
      state[name] = 'present';
      stats.parts[name] = { ms: Math.round(performance.now() - started), ahead: isAhead };
      if (name === 'core') {
        (index.ahead || []).forEach(prefetch);
        keepForOffline();
      }
    }).catch(function (error) {
      console.warn('Double Take: ' + name + ' cannot be fetched (' + error + ')');
      state[name] = 'failed';
    }).then(function () {
      if (isAhead) ahead--;
      pump();
    });
  }

  function pump() {
    while (ahead < AHEAD_AT_ONCE && queue.length) {
      var name = queue.shift();
      if (state[name] === 'queued') fetchPart(name, true);
    }
  }

  // 0: the part is there; 1: on its way; 2: the last try failed (this ask starts another, whose
  // outcome a later ask tells).
  function want(name) {
    if (!index) {
      loadIndex();
      return 2;
    }
    if (!index.parts[name]) return 0;
    var now = state[name];
    if (now === 'present') return 0;
    if (now === 'fetching') return 1;
    fetchPart(name, false);
    return now === 'failed' ? 2 : 1;
  }

  // A page may turn fetching ahead off (window.doubleTakeFetchAhead = false), to save data.
  function prefetch(name) {
    if (self.doubleTakeFetchAhead === false) return;
    if (!index || !index.parts[name] || (state[name] && state[name] !== 'failed')) return;
    state[name] = 'queued';
    queue.push(name);
    pump();
  }

  // Files kept for earlier builds that this one no longer names.
  function forgetOldFiles() {
    if (!index || !self.caches) return;
    var current = {};
    Object.keys(index.parts).forEach(function (name) {
      index.parts[name].forEach(function (file) {
        current[new URL(file.url, location.href).href] = true;
      });
    });
    caches.open(CACHE).then(function (cache) {
      return cache.keys().then(function (requests) {
        requests.forEach(function (request) {
          if (!current[request.url]) cache.delete(request);
        });
      });
    }).catch(function () {});
  }

  // Once the first screens are up: the service worker keeps the game's files for offline starts
  // (registered only now, so its download of them never slows the first start).
  function keepForOffline() {
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('Double Take: the game cannot be kept for offline play (' + error + ')');
    });
  }

  Module.doubleTakeParts = {
    want: want,
    prefetch: prefetch,
    status: function (name) { return state[name] || (index && index.parts[name] ? 'absent' : 'present'); },
    stats: function () { return JSON.parse(JSON.stringify(stats)); },
    // The parts on their way or waiting for a slot.
    pending: function () {
      return Object.keys(state).filter(function (name) {
        return state[name] === 'fetching' || state[name] === 'queued';
      });
    },
  };
  addEventListener('load', function () { setTimeout(forgetOldFiles, 5000); });
})();

// The events the player agreed to share (the game only hands those over), posted in batches to
// the collector beside the page ("events" on the page's origin, see tools/web/serve.py). What is
// left when the page is hidden or closed goes with the browser's beacon, which outlives the page.
// A collector that is not there (404) ends the posting for this visit; one that fails keeps the
// batch for the next try, so nothing is lost to a slow or absent server.
if (typeof document !== 'undefined') (function () {
  var URL_ = 'events';
  var BATCH = 20;
  var EVERY_MS = 10000;
  var MAX_KEPT = 2000;
  var queue = [];
  var sending = null;
  var off = false;
  var timer = null;
  var stats = { posted: 0, beaconed: 0, failed: 0 };

  function body(events) { return JSON.stringify({ events: events }); }

  function post() {
    timer = null;
    if (off || sending || !queue.length) return;
    sending = queue.splice(0, BATCH);
    fetch(URL_, { method: 'POST', headers: { 'Content-Type': 'application/json' },
                  body: body(sending), keepalive: true }).then(function (response) {
      if (response.status === 404 || response.status === 405) {
        off = true;
        console.log('Double Take: no event collector on this server');
      } else if (!response.ok) {
        throw new Error('HTTP ' + response.status);
      }
      stats.posted += sending.length;
      sending = null;
      if (queue.length) schedule(0);
    }).catch(function () {
      stats.failed++;
      queue = sending.concat(queue);
      sending = null;
      schedule(EVERY_MS);
    });
  }

  function schedule(ms) {
    if (!timer && !off) timer = setTimeout(post, ms);
  }

  function beacon() {
    if (off || !queue.length || !navigator.sendBeacon) return;
    var events = queue.splice(0, queue.length);
    var blob = new Blob([body(events)], { type: 'application/json' });
    if (navigator.sendBeacon(URL_, blob)) stats.beaconed += events.length;
    else queue = events.concat(queue);
  }

  Module.doubleTakeEvents = {
    add: function (line) {
      var event;
      try { event = JSON.parse(line); } catch (e) { return; }
      if (off) return;
      queue.push(event);
      if (queue.length > MAX_KEPT) queue.splice(0, queue.length - MAX_KEPT);
      schedule(queue.length >= BATCH ? 0 : EVERY_MS);
    },
    flush: function () { if (timer) { clearTimeout(timer); timer = null; } post(); },
    stats: function () { return { queued: queue.length, posted: stats.posted,
                                  beaconed: stats.beaconed, failed: stats.failed, off: off }; },
  };
  addEventListener('pagehide', beacon);
  addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') beacon();
  });
})();
