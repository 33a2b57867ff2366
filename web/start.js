// The page's start: the loading note goes once the program's form is
// there, and the service worker keeps the page for use without a network.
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
      navigator.serviceWorker.register('sw.js').catch(function () {});
    });
  }
})();
