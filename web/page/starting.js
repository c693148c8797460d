'use strict';
// Until the page's last script has fitted the window to the screen, nothing
// of the page is laid out (vertiso.css): the browser would otherwise lay it
// out and draw it while it is still being read, the window still hidden, for
// nothing, which a slow tablet pays for before its first triangle. A page
// whose scripts do not run at all is laid out as it is.
document.documentElement.classList.add('starting');
