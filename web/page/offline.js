'use strict';
// Served over HTTPS (or from this computer), the page has its files kept by a
// service worker (service_worker.js), to open again with no network and to be
// installed. From disk or over plain HTTP a browser allows none: the page
// works as it is. The worker is asked for once the page has started, so that
// it takes nothing from the first triangle.

function OnceStarted(then) {
  const page = document.documentElement;
  if (page.dataset.ready) return then();
  const watch = new MutationObserver(() => {
    if (!page.dataset.ready) return;
    watch.disconnect();
    then();
  });
  watch.observe(page, { attributes: true, attributeFilter: ['data-ready'] });
}

if (window.isSecureContext && 'serviceWorker' in navigator && /^https?:$/.test(window.location.protocol)) {
  window.addEventListener('load', () => OnceStarted(() => {
    // Without it, the page is as it is without network: nothing for the pupil to know.
    navigator.serviceWorker.register('service_worker.js').catch(() => {});
  }), { once: true });
}
