// The workers that decode the pack's images into pixels (web/image_decoder.js), started from the
// page's head: a worker takes some tens of milliseconds to start, and a job posted to one that
// is still starting reaches it only when the page's thread is free, which the program's start
// keeps it from being for long. Made here, they run before the pack is in.
// window.BrixoDecoders: { ready, decode(bytes), allSent() }.
(function () {
  'use strict';

  var pool = { workers: [], jobs: {}, sent: 0, answered: 0, waiting: 0, finished: false };
  var readied = null;
  // Settles once every worker runs (or has failed), or at once without workers.
  var ready = new Promise(function (resolve) { readied = resolve; });
  var oneReady = function () { if (--pool.waiting <= 0) readied(); };

  function finishDecode(id, error, image) {
    var job = pool.jobs[id];
    if (!job) return;
    delete pool.jobs[id];
    if (error) job.reject(new Error(error));
    else job.resolve(image);
    ++pool.answered;
    closeWhenDone();
  }

  function closeWhenDone() {
    if (!pool.finished || pool.answered < pool.sent) return;
    pool.workers.forEach(function (w) { w.terminate(); });
    pool.workers = [];
  }

  function start() {
    if (typeof Worker !== 'function' || typeof DecompressionStream !== 'function') return;
    // One a page (the pack has four), as far as the machine has cores to spare.
    var count = Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) - 1));
    for (var i = 0; i < count; i++) {
      var worker;
      try { worker = new Worker('image_decoder.js'); } catch (err) { break; }
      worker.onmessage = function (e) {
        var d = e.data;
        if (d.ready) { oneReady(); return; }
        finishDecode(d.id, d.error, d.error ? null : { width: d.width, height: d.height, pixels: d.pixels });
      };
      // A worker that cannot run leaves its images to the program.
      worker.onerror = (function (w) {
        return function () {
          if (!w.failed) oneReady();
          w.failed = true;
          for (var id in pool.jobs) if (pool.jobs[id].worker === w) finishDecode(id, 'the image decoder does not run');
        };
      })(worker);
      pool.workers.push(worker);
      pool.waiting++;
    }
  }

  start();
  if (!pool.waiting) readied();

  window.BrixoDecoders = {
    ready: ready,
    // One image to a worker that runs: a Promise of { width, height, pixels }; null when none runs.
    decode: function (bytes) {
      var running = pool.workers.filter(function (w) { return !w.failed; });
      if (!running.length) return null;
      return new Promise(function (resolve, reject) {
        var id = pool.sent++, worker = running[id % running.length];
        pool.jobs[id] = { resolve: resolve, reject: reject, worker: worker };
        worker.postMessage({ id: id, bytes: bytes }, [bytes.buffer]);
      });
    },
    // No more images come: the workers end once their last answer is in.
    allSent: function () {
      pool.finished = true;
      closeWhenDone();
    },
  };
})();
