import { rm, writeFile } from 'node:fs/promises';
import FSFilesAdapter from '@parse/fs-files-adapter';

/** Keeps uploads in the folder "files"; unlike its base it survives a full disk and a file that is already gone. */
export class FileStore extends FSFilesAdapter {
  createFile(name, data) {
    return writeFile(this.pathOf(name), data, { flush: true });
  }

  deleteFile(name) {
    return rm(this.pathOf(name), { force: true });
  }

  /** Where its base keeps the file of that name, which it does not declare. */
  pathOf(name) {
    return /** @type {any} */ (this)._getLocalFilePath(name);
  }
}
