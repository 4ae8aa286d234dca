// Progress in a browser: /save is a folder kept in IndexedDB. It is read in
// before the game starts, and written back after every commit of the store
// (the store asks through Module.parentsSaves.commitMade), so closing the tab
// loses nothing the game had committed. The analytics outbox lives in the
// same database file and is kept the same way.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('saves: could not read /save from IndexedDB (' + err + '); starting afresh');
    removeRunDependency('saves');
  });
});

Module.parentsSaves = {
  writing: false,   // a copy to IndexedDB is under way
  pending: false,   // a commit came after that copy started
  failing: false,   // the last copy failed; said once until one succeeds
  written: 0,       // copies that succeeded, for the page test
  retryMs: 1000,

  commitMade: function () {
    if (this.writing) {
      this.pending = true;
      return;
    }
    this.writing = true;
    // After the commit that asked has returned to the game.
    setTimeout(this.write.bind(this), 0);
  },

  write: function () {
    var saves = this;
    saves.pending = false;
    FS.syncfs(false, function (err) {
      if (err) {
        if (!saves.failing) console.warn('saves: could not write /save to IndexedDB (' + err + '); trying again');
        saves.failing = true;
        setTimeout(saves.write.bind(saves), saves.retryMs);
        return;
      }
      if (saves.failing) console.log('saves: written to IndexedDB again');
      saves.failing = false;
      saves.written++;
      if (saves.pending) {
        saves.write();
      } else {
        saves.writing = false;
      }
    });
  },
};
