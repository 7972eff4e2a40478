// The portal's advertising service as the game sees it: six operations, and
// for each of the four breaks exactly one answer, always later than the call.
//
// When the hosting portal serves its script with the page (same origin), it
// provides a global `KeluPortal` with
//   commercialBreak() -> Promise          resolves when the break is over
//   rewardedBreak()   -> Promise<boolean> true when the video was watched to its end
//   gameplayStart(), gameplayStop()
// Without it a local stand-in answers at once: a commercial break as shown, a
// rewarded break as watched. A portal that throws, rejects or stays silent past
// the time-out is answered as not watched.
'use strict';

var BrixoPortal = (function () {
  var self = { timeout_ms: 45000 };  // how long a break may take before it counts as failed
  // Operation numbers, as the program sends them.
  var COMMERCIAL = 0, REWARDED_COINS = 1, REWARDED_DOUBLE = 2, REWARDED_REVIVE = 3, START = 4, STOP = 5;

  function portal() {
    var p = window.KeluPortal;
    return p && typeof p === 'object' ? p : null;
  }

  // Runs one break; deliver(watched, kind) is called exactly once, never inside this call.
  function runBreak(op, deliver) {
    var rewarded = op !== COMMERCIAL;
    var kind = rewarded ? 'RewardedBreak' : '';
    var done = false;
    var answer = function (watched) {
      if (done) return;
      done = true;
      clearTimeout(timer);
      setTimeout(function () { deliver(!!watched, kind); }, 0);
    };
    var timer = setTimeout(function () {
      console.warn('The portal did not answer a break in time');
      answer(false);
    }, self.timeout_ms);
    var p = portal();
    if (!p) {
      answer(true);
      return;
    }
    try {
      var pending = rewarded ? p.rewardedBreak() : p.commercialBreak();
      Promise.resolve(pending).then(function (watched) {
        answer(rewarded ? watched === true : true);
      }, function (err) {
        console.warn('The portal failed a break:', err);
        answer(false);
      });
    } catch (err) {
      console.warn('The portal failed a break:', err);
      answer(false);
    }
  }

  function signal(name) {
    var p = portal();
    if (!p || typeof p[name] !== 'function') return;
    try { p[name](); } catch (err) { console.warn('The portal failed ' + name + ':', err); }
  }

  self.call = function (op, deliver) {
    switch (op) {
      case COMMERCIAL: case REWARDED_COINS: case REWARDED_DOUBLE: case REWARDED_REVIVE:
        runBreak(op, deliver);
        break;
      case START: signal('gameplayStart'); break;
      case STOP: signal('gameplayStop'); break;
      default: break;
    }
  };
  return self;
})();
