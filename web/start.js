// The page's start: the loading note goes once the program's form is
// there, and the service worker keeps the page for use without a network.
// The module tells when it stops on an internal fault: the page says so
// instead of leaving a form that no longer answers.
var Module = {
  onAbort: function () {
    var app = document.getElementById('kvt-app');
    if (app) app.hidden = true;
    var note = document.getElementById('kvt-fout');
    if (note) note.hidden = false;
  }
};

(function () {
  var root = document.documentElement;
  new MutationObserver(function (list, observer) {
    if (root.dataset.kvtReady) {
      var note = document.getElementById('kvt-laden');
      if (note) note.hidden = true;
      observer.disconnect();
    }
  }).observe(root, { attributes: true, attributeFilter: ['data-kvt-ready'] });
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch// The module tells when it stops on an internal fault: the page says so
// instead of leaving a form that no longer answers.
var Module = {
  onAbort: function () {
    var app = document.getElementById('kvt-app');
    if (app) app.hidden = true;
    var note = document.getElementById('kvt-fout');
    if (note) note.hidden = false;
  }
};

(function () {});
    });
  }
})();
