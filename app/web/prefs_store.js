// The preference store lives in /prefs, a folder kept in the browser's IndexedDB, so the
// player's progress survives a reload. It is read back before the game starts; what the game
// writes is copied to IndexedDB a moment later and whenever the page is hidden or closed.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/prefs');
  FS.mount(IDBFS, {}, '/prefs');
  addRunDependency('prefs');
  var saving = false, again = false;
  function save() {
    if (saving) { again = true; return; }
    saving = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('cupslide: the preferences could not be stored: ' + error);
      saving = false;
      if (again) { again = false; save(); }
    });
  }
  FS.syncfs(true, function (error) {
    if (error) console.error('cupslide: the stored preferences could not be read: ' + error);
    removeRunDependency('prefs');
    setInterval(save, 1000);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') save();
    });
    window.addEventListener('pagehide', save);
  });
});
